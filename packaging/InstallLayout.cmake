# Where `cmake --install` puts each piece, per platform. The program finds its files from its own
# executable's location, so every layout keeps the bundle whole:
#   <application folder>/Vumo Tallimo.app/Contents/{MacOS,Resources}
# and the classroom key file lies in the application folder, next to the bundle.
#
#   Linux    <prefix>/lib/vumo-tallimo/Vumo Tallimo.app/…   and the launcher <prefix>/bin/vumo-tallimo,
#            a symbolic link to the bundle's executable; desktop entry, icons, metainfo and man
#            pages under <prefix>/share.
#   macOS    <prefix>/Vumo Tallimo.app (a real application bundle), tools in <prefix>/bin.
#   Windows  <prefix>/Vumo Tallimo.app/Contents/MacOS/VumoTallimo.exe, tools in <prefix>.
include(GNUInstallDirs)

set(TALLIMO_APP_ID "org.example.VumoTallimo" CACHE STRING
    "The desktop entry, icon and metainfo id (a reverse domain name the distributor owns)")
set(TALLIMO_KEY_FILE_LINK "/etc/vumo-tallimo/MarkloKeyFile" CACHE STRING
    "On Linux the installed application folder's MarkloKeyFile is a symbolic link to this file; empty for none")

if(APPLE OR WIN32)
    set(TALLIMO_INSTALL_APPLICATION_DIR ".")
else()
    set(TALLIMO_INSTALL_APPLICATION_DIR "lib/vumo-tallimo")
endif()
set(TALLIMO_INSTALL_BUNDLE_DIR "${TALLIMO_INSTALL_APPLICATION_DIR}/Vumo Tallimo.app")
set(TALLIMO_INSTALL_EXECUTABLE_DIR "${TALLIMO_INSTALL_BUNDLE_DIR}/Contents/MacOS")
set(TALLIMO_INSTALL_RESOURCES_DIR "${TALLIMO_INSTALL_BUNDLE_DIR}/Contents/Resources")
if(WIN32)
    set(TALLIMO_INSTALL_TOOLS_DIR ".")
else()
    set(TALLIMO_INSTALL_TOOLS_DIR "${CMAKE_INSTALL_BINDIR}")
endif()
