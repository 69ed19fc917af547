// The executable of FocusUIModule.bundle, opened when the bundle loads. The module's view
// classes will register from here; for now loading it only marks the bundle loaded.
