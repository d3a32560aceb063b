# Tests of the report and the vector image: texts, tables and page flow in
# the core; the PDF (read back with pdftotext and pdftoppm) and the SVG
# through the main window.
add_core_test(tst_bericht)
add_gui_test(tst_berichtfenster dateitest.h)
