# What `cmake --install` lays out: the game, its data under the prefix's data folder, the
# menu entry, its icons, the AppStream metadata and the manual page. The game finds its
# data from its own folder, so the prefix can be anywhere.
set(BP_APP_ID com.bottleparty.BottleParty)
set(BP_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(BP_GENERATED ${PROJECT_BINARY_DIR}/packaging)
set(BP_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS bottle-party RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BP_INSTALLED_ASSETS_DIR})
install(FILES ${BP_PACKAGING}/${BP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BP_PACKAGING}/${BP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BP_PACKAGING}/bottle-party.svg DESTINATION
        ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BP_APP_ID}.svg)

# The bitmap icons are drawn from the one picture at build time.
find_program(BP_RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(size IN LISTS BP_ICON_SIZES)
  set(icon ${BP_GENERATED}/icons/${size}/${BP_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${BP_GENERATED}/icons/${size}
                     COMMAND ${BP_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
                             ${BP_PACKAGING}/bottle-party.svg
                     DEPENDS ${BP_PACKAGING}/bottle-party.svg VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants the manual page and its own changelog compressed, without a time stamp.
find_program(BP_GZIP gzip REQUIRED)
function(bp_gzipped source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${BP_GZIP} -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()
bp_gzipped(${BP_PACKAGING}/bottle-party.6 ${BP_GENERATED}/bottle-party.6.gz)
bp_gzipped(${BP_PACKAGING}/debian/changelog ${BP_GENERATED}/changelog.gz)
add_custom_target(bp_packaging_files ALL DEPENDS ${icons} ${BP_GENERATED}/bottle-party.6.gz
                                                 ${BP_GENERATED}/changelog.gz)
install(FILES ${BP_GENERATED}/bottle-party.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BP_PACKAGING}/debian/copyright ${BP_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bottle-party)
