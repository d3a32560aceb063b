# Sources of the chemistry/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
)
target_sources(appui PRIVATE
  chemistry/mywidget_chemistry.cpp
)
