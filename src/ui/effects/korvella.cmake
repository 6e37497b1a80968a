# The effect shaders, compiled by qsb at build time. qsb takes the stage from
# the file name, so each GLSL source is copied under a stage suffix first.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
set(effect_shader_dir ${CMAKE_CURRENT_BINARY_DIR}/effect_shaders)
configure_file(${PROJECT_SOURCE_DIR}/assets/shaders/pincushion.glsl ${effect_shader_dir}/pincushion.frag COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/shaders/genie_effect.glsl ${effect_shader_dir}/genie_effect.frag COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/shaders/three_stop_sweep.glsl ${effect_shader_dir}/three_stop_sweep.frag COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/shaders/circle_mask.glsl ${effect_shader_dir}/circle_mask.frag COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/shaders/backdrop_window.glsl ${effect_shader_dir}/backdrop_window.frag COPYONLY)
qt_add_shaders(korvella "effect_shaders"
    PREFIX "/korvella/shaders"
    BASE ${effect_shader_dir}
    FILES ${effect_shader_dir}/pincushion.frag ${effect_shader_dir}/genie_effect.frag
          ${effect_shader_dir}/three_stop_sweep.frag ${effect_shader_dir}/circle_mask.frag
          ${effect_shader_dir}/backdrop_window.frag)
