// The frame, colours and calling protocol shared by the component sketches.
