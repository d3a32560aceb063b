# Tests of the plot subsystem.
add_core_test(tst_scalemap)
add_core_test(tst_achse)
add_core_test(tst_punktlage)
add_core_test(tst_liniensegment)
add_core_test(tst_rechteachse)
add_gui_test(tst_punktlayer)
add_gui_test(tst_plotzeichner)
add_gui_test(tst_plotfenster)
