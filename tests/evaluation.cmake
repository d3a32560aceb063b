# Tests of the evaluation subsystem.
add_core_test(tst_ausgleichsgerade)
add_core_test(tst_dreigeraden titration.h)
add_core_test(tst_grenzenwahl)
add_core_test(tst_flaechen)
add_core_test(tst_steigung titration.h)
add_core_test(tst_aequivalenzvergleich titration.h)
add_gui_test(tst_auswertung dateitest.h)
add_gui_test(tst_vergleichsfenster dateitest.h)
