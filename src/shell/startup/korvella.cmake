# The start-up environment name is a build option.
set(KORVELLA_ENVIRONMENT "production" CACHE STRING "Start-up environment name: development, staging or production")
set_property(CACHE KORVELLA_ENVIRONMENT PROPERTY STRINGS development staging production)
set_property(SOURCE shell/startup/startup.cpp APPEND PROPERTY COMPILE_DEFINITIONS KORVELLA_ENVIRONMENT="${KORVELLA_ENVIRONMENT}")
set_property(SOURCE shell/startup/startup.cpp PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
