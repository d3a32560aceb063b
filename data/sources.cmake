# Sources of the data/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  data/kurvenspeicher.cpp
  data/textdatei.cpp
  data/nativdatei.cpp
  data/vorschau.cpp
  data/fremdkopf.cpp
  data/fremdkurve.cpp
  data/zweikanal.cpp
  data/kurveninfos.cpp
)
target_sources(appui PRIVATE
  data/mywidget_data.cpp
  data/mywidget_data_dateien.cpp
  data/mywidget_data_speichern.cpp
  data/myframe_data.cpp
  data/dateirahmen.cpp
)
