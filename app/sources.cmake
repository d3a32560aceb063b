# Sources of the app/ folder: the main window's construction (main.cpp is the executable's own).
target_sources(appui PRIVATE
  app/mywidget.h
  app/mywidget.cpp
)
