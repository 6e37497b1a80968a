# The icon fonts ship inside the library: Font Awesome 6 solid, regular and
# brands (extracted by scripts/setup) and the Material icon font (Debian package).
set(KORVELLA_FONT_AWESOME_DIR "/usr/local/share/korvella/fonts" CACHE PATH
    "Folder holding fa-solid-900.ttf, fa-regular-400.ttf and fa-brands-400.ttf (filled by scripts/setup)")
set(KORVELLA_MATERIAL_ICONS_FONT
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf" CACHE FILEPATH
    "The Material icon font (Debian fonts-material-design-icons-iconfont)")
set(icon_font_files
    ${KORVELLA_FONT_AWESOME_DIR}/fa-solid-900.ttf
    ${KORVELLA_FONT_AWESOME_DIR}/fa-regular-400.ttf
    ${KORVELLA_FONT_AWESOME_DIR}/fa-brands-400.ttf
    ${KORVELLA_MATERIAL_ICONS_FONT})
foreach(font IN LISTS icon_font_files)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Icon font ${font} is missing: run scripts/setup, which installs it.")
    endif()
endforeach()
set_source_files_properties(${KORVELLA_FONT_AWESOME_DIR}/fa-solid-900.ttf PROPERTIES QT_RESOURCE_ALIAS fa-solid-900.ttf)
set_source_files_properties(${KORVELLA_FONT_AWESOME_DIR}/fa-regular-400.ttf PROPERTIES QT_RESOURCE_ALIAS fa-regular-400.ttf)
set_source_files_properties(${KORVELLA_FONT_AWESOME_DIR}/fa-brands-400.ttf PROPERTIES QT_RESOURCE_ALIAS fa-brands-400.ttf)
set_source_files_properties(${KORVELLA_MATERIAL_ICONS_FONT} PROPERTIES QT_RESOURCE_ALIAS MaterialIcons-Regular.ttf)
qt_add_resources(korvella "icon_fonts" PREFIX "/korvella/fonts" FILES ${icon_font_files})
