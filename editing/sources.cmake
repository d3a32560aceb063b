# Sources of the editing/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
)
target_sources(appui PRIVATE
  editing/mywidget_editing.cpp
)
