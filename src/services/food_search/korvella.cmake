# The shipped food table that the embedded "foodSearchFlow" searches.
qt_add_resources(korvella "food_table"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/json/foods.json")
