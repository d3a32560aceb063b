# Sources of the ui/ folder: widgets and dialog building blocks that several
# subsystems use, all in appui.
target_sources(appui PRIVATE
  ui/dateirahmen.cpp
  ui/deutsch.cpp
  ui/kurzlabel.cpp
  ui/dialoge.cpp
  ui/myframe.cpp
  ui/mylabel.cpp
  ui/mylinie.cpp
  ui/myonlinehelp.cpp
  ui/mywidget_ui.cpp
  ui/wertliste.cpp
)
