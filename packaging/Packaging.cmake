# Installing Numarium on a Linux desktop: the program and its data folders together in
# <prefix>/lib/numarium (the program finds its data beside its real file, also through the
# link in <prefix>/bin), the desktop entry, icons, AppStream metainfo and the collection
# file type; and a Debian package of all that through CPack.

set(_linux ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${_linux}/numarium.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_linux}/org.example.numarium.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_linux}/numarium-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME numarium.xml)
install(FILES ${_linux}/numarium.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size 16 32 48 64 128 256)
    install(FILES ${_linux}/icons/numarium-${_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
            RENAME numarium.png)
endforeach()

set(CPACK_PACKAGE_NAME numarium)
set(CPACK_PACKAGE_VERSION ${NUMARIUM_PROGRAM_VERSION})
set(CPACK_PACKAGE_VENDOR "The Numarium developers")
set(CPACK_PACKAGE_CONTACT "${NUMARIUM_CONTACT_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Coin catalogue and collection")
set(CPACK_PACKAGE_DESCRIPTION
    "A world coin catalogue, browsed country by country with filters, search, photos and\n\
catalogue values in a chosen currency, and a manager for your own coin collection kept in\n\
a plain-text collection file, with a wish list, a dealer and club directory and printing.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY numarium)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The image plug-ins load the JPEG photos; wget or curl run the online update. Qt Print
# Support prints from a module of the program (also found by the shared-library scan; named
# for clarity). libsodium, which checks an update's
# signature, is linked and found by the scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, qt6-qpa-plugins, libqt6printsupport6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wget | curl, xdg-utils")
include(CPack)
