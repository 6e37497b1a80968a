# The coach model's function declarations, sent as they stand.
qt_add_resources(korvella "coach_tool_declarations"
    PREFIX "/korvella/coach"
    BASE ${CMAKE_CURRENT_LIST_DIR}/resources
    FILES ${CMAKE_CURRENT_LIST_DIR}/resources/tool_declarations.json)
