# Sources of the measurement/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  measurement/messablauf.h
  measurement/messablauf.cpp
  measurement/serialport.h
  measurement/messquelle.h
  measurement/systemgrund.h
  measurement/systemgrund.cpp
  measurement/framebytes.h
  measurement/framecheck.h
  measurement/readingtext.h
  measurement/readingtext.cpp
  measurement/sigrokwerte.h
  measurement/sigrokwerte.cpp
  measurement/sigrokwahl.h
  measurement/sigrokwahl.cpp
  measurement/adw16.h
  measurement/adw16.cpp
  measurement/textmeter.h
  measurement/textmeter.cpp
  measurement/vc820.h
  measurement/vc820.cpp
  measurement/ut70b.h
  measurement/ut70b.cpp
  measurement/ms8250d.h
  measurement/ms8250d.cpp
  measurement/protocols.h
  measurement/protocols.cpp
  measurement/frameassembler.h
  measurement/frameassembler.cpp
  measurement/framereader.h
  measurement/framereader.cpp
  measurement/parameterdatei.h
  measurement/parameterdatei.cpp
  measurement/messparameter.h
  measurement/messparameter.cpp
  measurement/kalibrierung.h
  measurement/kalibrierung.cpp
  measurement/zweikanalaufnahme.h
  measurement/zweikanalaufnahme.cpp
  measurement/grossanzeige.h
  measurement/grossanzeige.cpp
)
# The meters' side of the protocols (frames built from a value): for the
# meter simulator, the tests and the benchmarks, not part of the program.
add_library(appencoders STATIC measurement/encoders.h measurement/encoders.cpp)
target_link_libraries(appencoders PUBLIC appcore)
target_sources(appui PRIVATE
  measurement/mywidget_measurement.cpp
  measurement/myframe_measurement.cpp
  measurement/qtserialport.h
  measurement/qtserialport.cpp
  measurement/sigrokquelle.h
  measurement/sigrokquelle.cpp
  measurement/sigrokdialog.h
  measurement/sigrokdialog.cpp
  measurement/mymess_sigrok.cpp
  measurement/mymess.h
  measurement/mymess.cpp
  measurement/mymess_einrichten.cpp
  measurement/mytaste.h
  measurement/mytaste.cpp
  measurement/mykalibri.h
  measurement/mykalibri.cpp
  measurement/mymess_kalibrierung.cpp
  measurement/mymess_zweikanal.cpp
)
