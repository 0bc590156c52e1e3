# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the shown main window beside a bare QMainWindow (included from
# bench/CMakeLists.txt).
if(RZK_GUI)
  if(NOT TARGET benchmark::benchmark)
    find_package(benchmark REQUIRED)
  endif()
  add_executable(rzk_startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_link_libraries(rzk_startup_bench PRIVATE rzk_gui Qt6::Test benchmark::benchmark)
endif()
