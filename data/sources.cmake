# Sources of the data/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  data/kurvenspeicher.cpp
  data/textdatei.cpp
  data/listenzeilen.cpp
  data/nativdatei.cpp
  data/vorschau.cpp
  data/fremdkopf.cpp
  data/fremdkurve.cpp
  data/zweikanal.cpp
  data/kurveninfos.cpp
  data/csvdatei.cpp
  data/tabellenzellen.cpp
  data/tabellenblock.cpp
  data/tabellenerkennung.cpp
  data/tabellenkurven.cpp
  data/tabellenvorschau.cpp
  data/kurvendateien.cpp
  data/journal.h
  data/journal.cpp
  data/journalschreiber.h
  data/journalschreiber.cpp
)
# CSV fields are split by libcsv (Debian libcsv-dev), linked statically so
# that the program needs no further run-time package.
find_path(CSV_INCLUDE_DIR csv.h)
find_library(CSV_LIBRARY NAMES libcsv.a csv)
if(NOT CSV_INCLUDE_DIR OR NOT CSV_LIBRARY)
  message(FATAL_ERROR "libcsv fehlt: sudo apt-get install libcsv-dev")
endif()
target_include_directories(appcore PRIVATE ${CSV_INCLUDE_DIR})
target_link_libraries(appcore PRIVATE ${CSV_LIBRARY})
target_sources(appui PRIVATE
  data/mywidget_data.cpp
  data/mywidget_data_dateien.cpp
  data/mywidget_data_tabelle.cpp
  data/mywidget_data_speichern.cpp
  data/myframe_data.cpp
)
