# Sources of the measurement/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
)
target_sources(appui PRIVATE
  measurement/mywidget_measurement.cpp
)
