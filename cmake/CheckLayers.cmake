# Fails when a layer includes one that lies above it. Run from the project's root.

function(forbid layer above)
    file(GLOB_RECURSE files ${layer}/*.h ${layer}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include [\"<](\\.\\./|(${above})/)")
        if(includes)
            message(SEND_ERROR "${file} looks upwards: ${includes}")
        endif()
    endforeach()
endfunction()

forbid(Engine "Services|Script|App|Tools|Tests")
forbid(Services "Script|App|Tools|Tests")
forbid(Script "App|Tools|Tests")

# The tables' schemas are a library beneath the game, shared with the baker: they include only one another.
function(keep_within layer)
    file(GLOB_RECURSE files ${layer}/*.h ${layer}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(include ${includes})
            if(NOT include MATCHES "^#include \"${layer}/")
                message(SEND_ERROR "${file} looks outside its layer: ${include}")
            endif()
        endforeach()
    endforeach()
endfunction()

keep_within(Script/tables/rows)
