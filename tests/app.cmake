# Tests of the application shell: number texts, curve store, main window.
add_library(guitesthelpers STATIC guitest.cpp guitest.h)
target_link_libraries(guitesthelpers PUBLIC appui appencoders Qt5::Test)
target_include_directories(guitesthelpers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_core_test(tst_zahltext)
add_core_test(tst_kurvenspeicher)
add_gui_test(tst_hauptfenster)
add_gui_test(tst_wertliste)
add_gui_test(tst_deutsch)
add_core_test(tst_hilfeseiten)
add_gui_test(tst_programmordner)
# Stacking and focus of the program's windows on a real X server with a
# window manager; skipped where Xvfb, openbox or xprop are missing.
add_executable(tst_fensterstapel tst_fensterstapel.cpp messtest.h fakeserialport.h)
target_link_libraries(tst_fensterstapel PRIVATE appui guitesthelpers Qt5::Test)
target_compile_definitions(tst_fensterstapel PRIVATE QT_TESTCASE_SOURCEDIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                                     QT_TESTCASE_BUILDDIR="${CMAKE_CURRENT_BINARY_DIR}"
                                                     VEXOLAB_DATFILES="${PROJECT_SOURCE_DIR}/resources/datfiles")
add_test(NAME tst_fensterstapel COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/mitfenstermanager.sh $<TARGET_FILE:tst_fensterstapel>)
set_tests_properties(tst_fensterstapel PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
