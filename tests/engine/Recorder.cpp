/*
 * Registers the recording test components with the engine, in one source file.
 */
#include "Recorder.h"

#include "engine/ComponentRegistry.h"

ENGINE_COMPONENT(Recorder);
ENGINE_COMPONENT(QuietRecorder);
