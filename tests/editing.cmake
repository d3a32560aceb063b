# Tests of the editing subsystem.
add_core_test(tst_formel)
add_core_test(tst_umrechnung)
add_core_test(tst_loeschen)
add_core_test(tst_grenzen)
