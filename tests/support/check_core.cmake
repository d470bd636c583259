# Fails when a core source includes a widget, GUI or printing header.
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
foreach(f IN LISTS files)
  file(STRINGS ${f} lines REGEX "#include *<(QtWidgets|QtGui|QtPrintSupport|QWidget|QDialog|QMessageBox|QPainter|QPrinter|QApplication|QGuiApplication|QImage|QPixmap|QFont)")
  if(lines)
    message(FATAL_ERROR "${f} includes a GUI header: ${lines}")
  endif()
endforeach()
message(STATUS "core is free of GUI headers")
