# Sources of the ui/ folder: number texts in appcore, dialogs and small widgets in appui.
target_sources(appcore PRIVATE
  ui/zahltext.cpp
  ui/zahllesen.cpp
)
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
