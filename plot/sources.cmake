# Sources of the plot/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  plot/scalemap.cpp
  plot/achse.cpp
  plot/punktlage.cpp
  plot/liniensegment.cpp
  plot/linienzug.cpp
  plot/rechteachse.cpp
  plot/bildexport.cpp
  plot/kurvenstil.cpp
  plot/nebenplatz.cpp
)
target_sources(appui PRIVATE
  plot/mywidget_plot.cpp
  plot/plotzeichner.cpp
  plot/mypunkt.cpp
  plot/punktlayer.cpp
)
