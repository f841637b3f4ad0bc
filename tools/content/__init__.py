"""The content pipeline: sources in, loadable files out."""
