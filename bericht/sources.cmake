# Sources of the bericht/ folder: the printed report and the vector image of
# a window region. Texts, tables and the page flow go to appcore, painting
# and the main window's slots to appui.
target_sources(appcore PRIVATE
  bericht/bericht.h
  bericht/bericht.cpp
)
target_sources(appui PRIVATE
  bericht/berichtmaler.h
  bericht/berichtmaler.cpp
  bericht/mywidget_bericht.cpp
)
