# Sources of the measurement/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  measurement/serialport.h
  measurement/readingtext.h
  measurement/readingtext.cpp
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
  measurement/encoders.h
  measurement/encoders.cpp
  measurement/parameterdatei.h
  measurement/parameterdatei.cpp
  measurement/messparameter.h
  measurement/messparameter.cpp
)
target_sources(appui PRIVATE
  measurement/mywidget_measurement.cpp
)
