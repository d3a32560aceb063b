# Sources of the editing/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  editing/umrechnung.cpp
  editing/formel.cpp
  editing/loeschen.cpp
  editing/grenzen.cpp
  editing/schritt.cpp
)
target_sources(appui PRIVATE
  editing/mywidget_editing.cpp
  editing/mywidget_editing_umrechnen.cpp
  editing/mywidget_editing_grenzen.cpp
  editing/mywidget_editing_schritte.cpp
  editing/myframe_editing.cpp
  editing/mywidget_editing_glaetten.cpp
  editing/glaettungsvorschau.cpp
)
