# Tests of the measurement subsystem.
add_core_test(tst_decoder)
add_core_test(tst_frameassembler fakeserialport.h)
add_core_test(tst_parameterdatei)
add_core_test(tst_encoders)
add_core_test(tst_systemgrund)
# libsigrok's readings in the program's words; checks the mirrored enum
# values against libsigrok's header.
add_core_test(tst_sigrokwerte)
target_link_libraries(tst_sigrokwerte PRIVATE PkgConfig::SIGROK)
# Talks to the meter simulator through a pseudo-terminal.
add_core_test(tst_metersim simulatorprozess.h)
target_compile_definitions(tst_metersim PRIVATE METERSIM_PFAD="$<TARGET_FILE:metersim>")
add_dependencies(tst_metersim metersim)
set_tests_properties(tst_metersim PROPERTIES TIMEOUT 120)
# The live measurement in the main window: a fake port, and end to end with
# the meter simulator on a pseudo-terminal through the real serial port.
add_core_test(tst_messablauf)
add_gui_test(tst_messung messtest.h fakeserialport.h kleinerdatentraeger.h)
target_compile_definitions(tst_messung PRIVATE VEXOLAB_DATFILES="${PROJECT_SOURCE_DIR}/resources/datfiles")
add_gui_test(tst_messung_e2e messtest.h fakeserialport.h simulatorprozess.h)
target_compile_definitions(tst_messung_e2e PRIVATE VEXOLAB_DATFILES="${PROJECT_SOURCE_DIR}/resources/datfiles"
                                                   METERSIM_PFAD="$<TARGET_FILE:metersim>")
add_dependencies(tst_messung_e2e metersim)
# Timing-sensitive serial tests run alone, so that a busy machine does not
# stretch the meters' frame windows.
set_tests_properties(tst_metersim tst_messung_e2e PROPERTIES RUN_SERIAL TRUE)
# A libsigrok meter in the main window: the dialog, and recordings from
# libsigrok's demo device through the real measurement path.
add_gui_test(tst_sigrokmessung messtest.h fakeserialport.h)
target_compile_definitions(tst_sigrokmessung PRIVATE VEXOLAB_DATFILES="${PROJECT_SOURCE_DIR}/resources/datfiles")
# Calibration line and the pairing of a two-channel measurement.
add_core_test(tst_kalibrierung)
add_core_test(tst_zweikanalaufnahme)
add_core_test(tst_grossanzeige)
# Calibration, large display and two channels in the main window, fake ports.
add_gui_test(tst_zweikanalmessung messtest.h fakeserialport.h kleinerdatentraeger.h)
target_compile_definitions(tst_zweikanalmessung PRIVATE VEXOLAB_DATFILES="${PROJECT_SOURCE_DIR}/resources/datfiles")
