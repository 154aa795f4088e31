#pragma once
#include <QString>

// One row of the mixer: an open document's current working file and where it starts
// in the mix.
struct Object_Audio_Track {
    QString s_Name;                    // the file name, as shown
    QString s_Path;                    // the document's working file
    quint64 f_Duration = 0;            // whole seconds
    quint64 f_Position_To_Start = 0;   // whole seconds from the start of the mix
};
