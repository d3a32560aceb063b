# Sources of the chemistry/ folder: pure logic goes to appcore, widget code to appui.
target_sources(appcore PRIVATE
  chemistry/tabelle.cpp
  chemistry/phwert.cpp
  chemistry/gehalt.cpp
  chemistry/molmasse.cpp
  chemistry/simulation.cpp
  chemistry/anpassung.cpp
)
target_sources(appui PRIVATE
  chemistry/calcgehalt.cpp
  chemistry/myframe_chemistry.cpp
  chemistry/mywidget_chemistry.cpp
  chemistry/mywidget_chemistry_simulation.cpp
  chemistry/mywidget_chemistry_anpassung.cpp
)
