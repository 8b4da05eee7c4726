# Finds Debian's Qwt for Qt 5 (libqwt-qt5-dev), which ships no CMake package.
# Defines the imported target Qwt::Qwt.
find_path(QWT_INCLUDE_DIR NAMES qwt.h PATH_SUFFIXES qwt qwt-qt5)
find_library(QWT_LIBRARY NAMES qwt-qt5 qwt)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Qwt REQUIRED_VARS QWT_LIBRARY QWT_INCLUDE_DIR)

if(Qwt_FOUND AND NOT TARGET Qwt::Qwt)
    add_library(Qwt::Qwt UNKNOWN IMPORTED)
    set_target_properties(Qwt::Qwt PROPERTIES
        IMPORTED_LOCATION "${QWT_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${QWT_INCLUDE_DIR}"
        INTERFACE_COMPILE_DEFINITIONS QWT_DLL)
    target_link_libraries(Qwt::Qwt INTERFACE Qt5::Widgets Qt5::PrintSupport)
endif()
mark_as_advanced(QWT_INCLUDE_DIR QWT_LIBRARY)
