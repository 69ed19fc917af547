// The executable of HomeControlCenterModule.bundle, opened when the bundle loads. The module's view
// classes will register from here; for now loading it only marks the bundle loaded.
