# render-display's arguments. A scale that is no finite number in (0, 16], a size that is no
# WxH of positive numbers, or a picture of more than 4096 pixels a side once scaled, is refused at
# once with the usage text and status 2, and nothing is written; good arguments still write the
# picture at the size asked for.
#   cmake -DRENDER=render-display -DWORK_DIR=DIR -P RenderArgumentsTest.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(output ${WORK_DIR}/display.png)

# Runs render-display with ARGS (a shell-like string) before the text and the output file, and
# sets status and errors in the caller. A refusal is immediate; the time limit stops a run that
# has set out to draw a huge picture.
function(render args)
  separate_arguments(arg_list UNIX_COMMAND "${args}")
  execute_process(COMMAND ${RENDER} ${arg_list} -1.234,5 ${output} TIMEOUT 10
                  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  set(status "${status}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_refused args)
  file(REMOVE ${output})
  render("${args}")
  if(NOT status STREQUAL "2" OR NOT errors MATCHES "^usage: render-display " OR EXISTS ${output})
    # SEND_ERROR fails the script but goes on, so that every case is reported.
    message(SEND_ERROR "render-display ${args}: status ${status}, expected 2 with the usage "
                       "text and no picture:\n${errors}")
  endif()
endfunction()

# The PNG's width and height, from its header chunk.
function(png_size file out)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} ${width}x${height} PARENT_SCOPE)
endfunction()

function(expect_picture args size)
  file(REMOVE ${output})
  render("${args}")
  if(NOT status STREQUAL "0" OR NOT EXISTS ${output})
    message(SEND_ERROR "render-display ${args}: status ${status}, no picture:\n${errors}")
    return()
  endif()
  png_size(${output} actual)
  if(NOT actual STREQUAL size)
    message(SEND_ERROR "render-display ${args}: a ${actual} picture, expected ${size}")
  endif()
endfunction()

# Scales: not numbers, not finite, out of range.
expect_refused("--scale nan")
expect_refused("--scale -nan")
expect_refused("--scale inf")
expect_refused("--scale -inf")
expect_refused("--scale 0")
expect_refused("--scale -1")
expect_refused("--scale 16.5")
expect_refused("--scale two")
# Sizes: malformed, empty, past the int range.
expect_refused("--size 210")
expect_refused("--size 210x")
expect_refused("--size 0x33")
expect_refused("--size 99999999999x33")
# Pictures over 4096 pixels a side, by size alone or once scaled, whichever comes first.
expect_refused("--size 40000x40000")
expect_refused("--size 65535x65535 --scale 16")
expect_refused("--size 4097x33")
expect_refused("--size 210x4097")
expect_refused("--size 2049x33 --scale 2")
expect_refused("--scale 16 --size 210x257")
expect_refused("--size 3000x33 --scale 1.5")
# One text and one output file, no more.
expect_refused("extra")

expect_picture("" 210x33)
expect_picture("--scale 2" 420x66)
expect_picture("--scale 1.5" 315x50)
expect_picture("--size 4096x33" 4096x33)
expect_picture("--size 2048x20 --scale 2" 4096x40)
expect_picture("--scale 16 --size 256x16" 4096x256)
