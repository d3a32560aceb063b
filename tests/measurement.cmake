# Tests of the measurement subsystem.
add_core_test(tst_decoder)
add_core_test(tst_frameassembler fakeserialport.h)
add_core_test(tst_parameterdatei)
add_core_test(tst_encoders)
# Talks to the meter simulator through a pseudo-terminal.
add_core_test(tst_metersim)
target_compile_definitions(tst_metersim PRIVATE METERSIM_PATH="$<TARGET_FILE:metersim>")
add_dependencies(tst_metersim metersim)
set_tests_properties(tst_metersim PROPERTIES TIMEOUT 120)
