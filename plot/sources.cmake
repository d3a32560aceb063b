# Sources of the plot/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
)
target_sources(appui PRIVATE
  plot/mywidget_plot.cpp
)
