# Tests of the editing subsystem.
add_core_test(tst_formel)
add_core_test(tst_umrechnung)
add_core_test(tst_loeschen)
add_core_test(tst_grenzen)
add_gui_test(tst_loeschfenster bearbeitungstest.h dateitest.h)
add_gui_test(tst_umrechnungsfenster bearbeitungstest.h dateitest.h)
add_gui_test(tst_grenzenfenster bearbeitungstest.h dateitest.h)
add_gui_test(tst_rueckgaengig bearbeitungstest.h dateitest.h)
