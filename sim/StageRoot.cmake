# Stages the default device root: the template files, the tweak with its filter, the settings
# pane's bundle and its PreferenceLoader entry under the jailbreak root, the Control Center
# module bundles' executables, SafariServices, libroot and the home screen's wallpaper (drawn at
# the profile's screen size only when the picture or the profile changed). Settings written
# into it are left alone.
set(ROOT ${LUMIQA_DEFAULT_ROOT})
set(DYLIBS ${ROOT}/Library/MobileSubstrate/DynamicLibraries)
set(CC_BUNDLES ${ROOT}/System/Library/ControlCenter/Bundles)
set(PANE_BUNDLE ${ROOT}/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle)
set(PANE_ENTRIES ${ROOT}/var/jb/Library/PreferenceLoader/Preferences)
set(WALLPAPER ${ROOT}/var/mobile/Library/SpringBoard/HomeBackground.png)
set(PROFILE System/Library/CoreServices/DeviceProfile.plist)
add_custom_command(OUTPUT ${WALLPAPER}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/root-template/${PROFILE} ${ROOT}/${PROFILE}
  COMMAND lumiqa-stage-wallpaper ${ROOT}
  DEPENDS lumiqa-stage-wallpaper ${CMAKE_CURRENT_SOURCE_DIR}/root-template/${PROFILE}
  COMMENT "Drawing the wallpaper into ${ROOT}")
add_custom_target(device-root ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/root-template ${ROOT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DYLIBS}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Lumiqa> ${DYLIBS}/Lumiqa.dylib
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tweak/Lumiqa.plist ${DYLIBS}/Lumiqa.plist
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/prefs/resources ${PANE_BUNDLE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:LumiqaPreferences> ${PANE_BUNDLE}/LumiqaPreferences
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANE_ENTRIES}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/prefs/Lumiqa.plist ${PANE_ENTRIES}/Lumiqa.plist
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:HomeControlCenterModule>
          ${CC_BUNDLES}/HomeControlCenterModule.bundle/HomeControlCenterModule
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:FocusUIModule> ${CC_BUNDLES}/FocusUIModule.bundle/FocusUIModule
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:SafariServices>
          ${ROOT}/System/Library/Frameworks/SafariServices.framework/SafariServices
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ROOT}/var/jb/usr/lib
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:libroot> ${ROOT}/var/jb/usr/lib/libroot.dylib
  DEPENDS Lumiqa LumiqaPreferences HomeControlCenterModule FocusUIModule SafariServices libroot ${WALLPAPER}
  COMMENT "Staging the device root in ${ROOT}")
add_dependencies(lumiqa-sim device-root)
