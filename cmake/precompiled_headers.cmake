# Precompiled headers: the Qt, standard and GoogleTest headers nearly every
# file of a target includes are parsed once per target instead of once per
# file. Files still include what they use, so a build without them
# (-DZR_PRECOMPILED_HEADERS=OFF) compiles the same.
option(ZR_PRECOMPILED_HEADERS "Precompile the common Qt, standard and GoogleTest headers" ON)

set(ZR_PCH_STANDARD
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <span> <string>
  <string_view> <utility> <vector>)
# Not <QFile> and <QDir>: they bring <iomanip>, whose std::quoted would win
# over a file's own quoted() helper by argument-dependent lookup.
set(ZR_PCH_QT_CORE <QByteArray> <QObject> <QString> <QStringList>)
set(ZR_PCH_QT_WIDGETS
  <QApplication> <QComboBox> <QDialog> <QDialogButtonBox> <QHBoxLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QTableView> <QVBoxLayout> <QWidget>)

# Ccache reuses results compiled with a precompiled header only when told
# that the header's macros and time stamps may be trusted.
if(ZR_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# zr_precompile(TARGET header...): precompiles these headers for TARGET.
function(zr_precompile target)
  if(ZR_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# zr_reuse_precompiled(TARGET FROM): TARGET uses the headers FROM precompiled;
# both must be compiled with the same options and definitions.
function(zr_reuse_precompiled target from)
  if(ZR_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
