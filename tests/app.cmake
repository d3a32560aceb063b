# Tests of the application shell: number texts, curve store, main window.
add_library(guitesthelpers STATIC guitest.cpp guitest.h)
target_link_libraries(guitesthelpers PUBLIC appui Qt5::Test)
target_include_directories(guitesthelpers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_core_test(tst_zahltext)
add_core_test(tst_kurvenspeicher)
add_gui_test(tst_hauptfenster)
add_gui_test(tst_wertliste)
add_gui_test(tst_deutsch)
add_core_test(tst_hilfeseiten)
add_gui_test(tst_programmordner)
