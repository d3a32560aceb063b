# Tests of the chemistry calculators and the pH curve simulation.
add_core_test(tst_simulation bilanziteration.h)
add_core_test(tst_anpassung titration.h)
add_core_test(tst_phwert)
add_core_test(tst_gehalt)
add_core_test(tst_molmasse)
add_core_test(tst_tabelle)
add_gui_test(tst_chemiefenster bearbeitungstest.h dateitest.h)
add_gui_test(tst_anpassungsfenster dateitest.h)
