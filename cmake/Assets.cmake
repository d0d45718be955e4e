set(QUENDLE_ASSETS ${CMAKE_BINARY_DIR}/assets)

function(quendle_font name file)
    find_file(QUENDLE_FONT_${name} ${file} PATHS /usr/share/fonts/truetype/nanum REQUIRED)
    configure_file(${QUENDLE_FONT_${name}} ${QUENDLE_ASSETS}/Fonts/${name}.ttf COPYONLY)
endfunction()

quendle_font(Heading NanumSquareRoundEB.ttf)
quendle_font(Body NanumSquareRoundB.ttf)
quendle_font(Fallback NanumBarunGothicBold.ttf)
quendle_font(Accents NanumGothicBold.ttf)

# The bake keeps its own record of what has changed, so it runs on every build.
add_custom_target(assets ALL
    COMMAND ${CMAKE_SOURCE_DIR}/tools/bake ${QUENDLE_ASSETS}
    COMMENT "Baking assets"
    VERBATIM)
