#pragma once

/** The controllers that turn the editor's widget events into model changes. The plug-in's
    factory builds them and the processor owns them, so they outlive every editor; their
    classes live with the editor, and the processor knows only this face of them.
*/
class EditorControllers
{
public:
    virtual ~EditorControllers() = default;
};
