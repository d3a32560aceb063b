# Sources of the evaluation/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  evaluation/ausgleichsgerade.cpp
  evaluation/dreigeraden.cpp
  evaluation/grenzenwahl.cpp
  evaluation/flaechen.cpp
  evaluation/peaksuche.cpp
  evaluation/steigung.cpp
  evaluation/aequivalenzvergleich.cpp
  evaluation/aepschaetzung.cpp
  evaluation/ergebniszeile.cpp
  evaluation/glaettung.cpp
)
target_sources(appui PRIVATE
  evaluation/mywidget_evaluation.cpp
  evaluation/mywidget_evaluation_gc.cpp
  evaluation/mywidget_evaluation_peaks.cpp
  evaluation/mywidget_evaluation_steigung.cpp
  evaluation/mywidget_evaluation_vergleich.cpp
  evaluation/myframe_evaluation.cpp
)
