# The product logo's vector artwork ships inside the library.
qt_add_resources(korvella "korvella_logo"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/svg/korvellalogo.svg")
