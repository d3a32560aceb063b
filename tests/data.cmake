# Tests of the data subsystem.
add_core_test(tst_nativdatei)
add_core_test(tst_vorschau)
add_core_test(tst_fremdkopf)
add_core_test(tst_zweikanal)
add_core_test(tst_kurveninfos)
add_gui_test(tst_dateiladen dateitest.h)
add_gui_test(tst_speichern dateitest.h)
add_core_test(tst_beispiele)
