# Sources of the evaluation/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
)
target_sources(appui PRIVATE
  evaluation/mywidget_evaluation.cpp
)
