# Sources of the app/ folder: the main window's construction (main.cpp is the
# executable's own) and, in appcore, the program's folders.
target_sources(appcore PRIVATE
  app/programmordner.h
  app/programmordner.cpp
)
target_sources(appui PRIVATE
  app/mywidget.h
  app/mywidget.cpp
)
