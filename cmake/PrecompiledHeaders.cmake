# Precompiled headers: the Qt and standard headers that most files read,
# compiled once per build tree instead of once per file. Each is compiled with
# an empty file of its own; the libraries and programs reuse it
# (target_precompile_headers(... REUSE_FROM ...)). The model reuses none: it
# must not see Qt.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp
     CONTENT "// Only the precompiled headers are compiled with it.\n")

# For the QtCore libraries and programs: storage, link, report, tolvarin-cli.
add_library(tolvarin_pch_core OBJECT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
target_link_libraries(tolvarin_pch_core PRIVATE Qt6::Core)
target_precompile_headers(tolvarin_pch_core PRIVATE
    <QString> <QStringList> <QByteArray> <QCoreApplication> <QFile> <QFileInfo> <QDir>
    <QRegularExpression> <QDateTime>
    <algorithm> <functional> <memory> <optional> <string> <vector>)

# For the pages and the windows.
add_library(tolvarin_pch_widgets OBJECT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
target_link_libraries(tolvarin_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(tolvarin_pch_widgets PRIVATE
    <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox>
    <QGroupBox> <QGridLayout> <QHBoxLayout> <QVBoxLayout>
    <QString> <QStringList> <QPointer> <QFileInfo> <QDir>
    <algorithm> <cstdint> <functional> <memory> <vector>)
set_target_properties(tolvarin_pch_core tolvarin_pch_widgets PROPERTIES AUTOMOC OFF AUTOUIC OFF)
