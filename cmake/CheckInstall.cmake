# cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P CheckInstall.cmake
# Installs into a scratch prefix and fails unless it is laid out as a desktop game: its own files apart from the
# player's saves, no notes of the build, and a desktop entry and metainfo that the desktop's own checks accept.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

if(EXISTS ${PREFIX}/share/tussle)
  message(FATAL_ERROR "share/tussle is where the player's maps and progress live")
endif()
file(GLOB_RECURSE notes ${PREFIX}/*.source)
if(notes)
  message(FATAL_ERROR "build notes were installed: ${notes}")
endif()
foreach(size 16 24 32 48 64 128 256 512)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/org.tussle.tussle.png)
    message(FATAL_ERROR "no ${size} px icon")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/org.tussle.tussle.desktop
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net --pedantic
                        ${PREFIX}/share/metainfo/org.tussle.tussle.metainfo.xml
                OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)
if(NOT report MATCHES "successful" OR report MATCHES "pedantic:")
  message(FATAL_ERROR "${report}")
endif()
file(REMOVE_RECURSE ${PREFIX})
