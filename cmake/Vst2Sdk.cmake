# The VST 2.4 interface comes from Debian's fst headers. JUCE includes
# "pluginterfaces/vst2.x/aeffect.h" and "aeffectx.h"; both are generated here and forward
# to fst, with the values and records that fst leaves open filled in.

find_path (BRISKO_FST_INCLUDE_DIR pluginterfaces/fst/fst.h REQUIRED)

set (BRISKO_VST2_SDK_DIR "${CMAKE_BINARY_DIR}/vst2sdk")
configure_file ("${CMAKE_CURRENT_LIST_DIR}/vst2/aeffect.h.in" "${BRISKO_VST2_SDK_DIR}/pluginterfaces/vst2.x/aeffect.h" @ONLY)
configure_file ("${CMAKE_CURRENT_LIST_DIR}/vst2/aeffectx.h.in" "${BRISKO_VST2_SDK_DIR}/pluginterfaces/vst2.x/aeffectx.h" @ONLY)

juce_set_vst2_sdk_path ("${BRISKO_VST2_SDK_DIR}")
